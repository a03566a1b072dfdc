// The stage select: the calendar of stages, what each holds, its clear count,
// best times and preview, and the start of a stage.
#pragma once

void stage_select();
