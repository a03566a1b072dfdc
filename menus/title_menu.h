// The title screen: five items and two hidden keyboard combinations.
#pragma once

void title_menu();
