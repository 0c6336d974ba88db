#pragma once
// The text toolkit in one include: replacement and lines, lower-casing,
// decorations, mirror and upside-down writing.
#include "text/case.h"
#include "text/decorations.h"
#include "text/lines.h"
#include "text/mirror.h"
