/*
 * Answers instant messages while you are away.
 *
 *   away_responder [SECONDS [TEXT]]
 *
 * Looks at the host's instant-message window four times a second for
 * SECONDS (default 60; 0: one look) and, whenever its conversation has
 * changed since the last answer and its last line is not our own, replies
 * with TEXT (default "I am away from my keyboard; I will answer later.").
 * C89, through zandorhost.dll: any language that can call a DLL can do the
 * same.
 */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include <zandorhost.h>

#define CONVERSATION_MAX 8192

/* The whole conversation, or the empty text; 0 when there is no window. */
static int ReadConversation(wchar_t* text, int size) {
    int needed = zhGetImTextW(text, size);
    if (needed >= size) {
        text[0] = 0; /* longer than we keep: taken as unchanged */
        return 0;
    }
    return needed > 0;
}

int wmain(int argc, wchar_t** argv) {
    static wchar_t answered[CONVERSATION_MAX];
    static wchar_t now[CONVERSATION_MAX];
    const wchar_t* reply = L"I am away from my keyboard; I will answer later.";
    long looks = 60 * 4;
    long i;
    int replies = 0;

    if (argc > 1) looks = wcstol(argv[1], NULL, 10) * 4;
    if (argc > 2) reply = argv[2];
    answered[0] = 0;
    zhSetWaitLimit(2000);

    for (i = 0; i <= looks; ++i) {
        if (i > 0) Sleep(250);
        if (zhFindImWindow() == NULL) continue;
        if (!ReadConversation(now, CONVERSATION_MAX)) continue;
        if (wcscmp(now, answered) == 0) continue; /* nothing new since our answer */
        if (!zhSendImReplyW(reply)) {
            if (zhLastStatus() == ZH_BAD_ARGUMENT) {
                fwprintf(stderr, L"away_responder: the host cannot take this reply text\n");
                return 2;
            }
            continue; /* the window went, or the host did not answer: try at the next look */
        }
        ++replies;
        /* The conversation with our answer in it: only a later line is new. */
        ReadConversation(answered, CONVERSATION_MAX);
    }
    wprintf(L"away_responder: %d replies\n", replies);
    return 0;
}
