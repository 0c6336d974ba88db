/* A C caller linked against the import library (libzandorhost.dll.a): that
   it links shows the import library resolves the header's __stdcall names,
   on 32 bits decorated. Run, it asks the DLL for its limits. */
#include <stdio.h>

#include "zandorhost.h"

int main(void) {
    printf("wait limit %d ms, send limit %d ms, status %d\n", zhGetWaitLimit(), zhGetSendLimit(), zhLastStatus());
    return zhGetWaitLimit() > 0 ? 0 : 1;
}
