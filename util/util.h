#pragma once
// Window, wait and list helpers: everything a caller of this library needs
// from util/ in one include.
#include "util/list_control.h"
#include "util/wait.h"
#include "util/window_actions.h"
#include "util/window_text.h"
