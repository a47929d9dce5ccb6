/* Preloaded into the program by its tests: the SIP stack's core refuses to start, as it does when its
   ports or sound devices cannot be had. It leaves a mark where KELVANE_REFUSED_START_MARK says, so a test
   knows the refusal was met. */
#include <stdio.h>
#include <stdlib.h>

int linphone_core_start(void* core) {
    (void)core;
    const char* mark = getenv("KELVANE_REFUSED_START_MARK");
    if (mark != NULL) {
        FILE* file = fopen(mark, "w");
        if (file != NULL) fclose(file);
    }
    return -1;
}
