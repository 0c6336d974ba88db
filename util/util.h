#pragma once
// Window, wait, list, file, sound and slide helpers: everything a caller
// of this library needs from util/ in one include.
#include "util/files.h"
#include "util/list_control.h"
#include "util/progress_window.h"
#include "util/slides.h"
#include "util/sounds.h"
#include "util/text_control.h"
#include "util/wait.h"
#include "util/window_actions.h"
#include "util/window_text.h"
