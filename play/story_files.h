// Story text files written beside the game when a chapter's last stage is done.
#pragma once

// Writes the piece of selected_stage, if it has one, into the working directory:
// the body in code page 932 with CR LF line ends, then NUL bytes to its block size.
void write_story_file();
