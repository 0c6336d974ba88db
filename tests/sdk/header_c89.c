/* zandorhost.h must compile as C89 with -pedantic: this file is built so. */
#include "zandorhost.h"

int zandorhost_header_compiles_as_c89(void) { return ZH_DONE; }
