#pragma once

// What the toolbar button does: chooser, wizard and progress window, one after the other, and again
// for as long as the user asks for a new task.
void RunTaskSession();
