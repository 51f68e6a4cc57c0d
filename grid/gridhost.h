// The grid view's answers in the model's host table: where objects and
// cells fall in pixels, how the comment font measures, and which parts of
// the window to paint again.  The shell installs them with the rest of the
// table; the grid's tests and fuzz harnesses install just these.
#pragma once

struct AppHost;

// Sets the grid view's entries of h; the others are left as they are.
void SetGridViewHost(AppHost* h);
