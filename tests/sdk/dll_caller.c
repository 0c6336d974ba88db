/*
 * Calls a DLL's exports by name at run time, as a C program without an import library would.
 * caller_load keeps the module in one static handle that every lookup shares; each wrapper then
 * finds its export afresh, casts it to the type for its shape and passes the arguments straight
 * on. When the export is absent or no DLL is loaded, a wrapper gives -1, or NULL for a window,
 * instead of calling through a null pointer.
 */
#include "dll_caller.h"

static HMODULE dll;

/* GetProcAddress matches a name and knows nothing of parameters, so the compiler cannot catch a
   wrong type here. Each must agree with its export, WINAPI included: on 32-bit x86 that decides
   who clears the stack. */
typedef int(WINAPI* Status)(void);
typedef int(WINAPI* BadCharacter)(int*);
typedef int(WINAPI* Limit)(int);
typedef int(WINAPI* None)(void);
typedef HWND(WINAPI* Window)(void);
typedef int(WINAPI* Number)(int);
typedef int(WINAPI* OnWindow)(HWND);
typedef int(WINAPI* TextW)(LPCWSTR);
typedef int(WINAPI* TextA)(LPCSTR);
typedef int(WINAPI* TextsW)(LPCWSTR, LPCWSTR);
typedef int(WINAPI* Keys)(int, const int*, int);
typedef int(WINAPI* GetW)(LPWSTR, int);
typedef int(WINAPI* GetFromFlagW)(int, LPWSTR, int);
typedef int(WINAPI* GetFromWindowW)(HWND, LPWSTR, int);
typedef int(WINAPI* GetFromTextW)(LPCWSTR, LPWSTR, int);
typedef int(WINAPI* GetFromTextA)(LPCSTR, LPSTR, int);

/* GetProcAddress gives a FARPROC; the cast goes through a plain function
   pointer, as a caller that knows the export's C type does. */
typedef void (*AnyFunction)(void);
static AnyFunction Find(const char* name) {
    if (dll == NULL) return NULL;
    return (AnyFunction)GetProcAddress(dll, name);
}
/* A macro because a C function cannot take a type as an argument. */
#define FIND(type, name) ((type)Find(name))

/* A failed load leaves the handle NULL, so later lookups report every export as missing. */
int caller_load(const char* path) {
    dll = LoadLibraryA(path);
    return dll != NULL;
}

/* Clearing the handle makes a second unload do nothing and stops lookups in a freed module. No
   function pointer is kept between calls, so none outlives the DLL. */
void caller_unload(void) {
    if (dll != NULL) FreeLibrary(dll);
    dll = NULL;
}

int caller_has(const char* name) { return Find(name) != NULL; }

int caller_status(void) {
    Status f = FIND(Status, "zhLastStatus");
    return f ? f() : -1;
}

int caller_bad_character(int* position) {
    BadCharacter f = FIND(BadCharacter, "zhLastBadCharacter");
    return f ? f(position) : -1;
}

int caller_last_result_w(LPWSTR buffer, int size) {
    GetW f = FIND(GetW, "zhLastResultW");
    return f ? f(buffer, size) : -1;
}

int caller_set_limit(const char* name, int milliseconds) {
    Limit f = FIND(Limit, name);
    return f ? f(milliseconds) : -1;
}

/* Borrows the Status type, since a limit's getter has the same shape: no arguments and an int
   back. */
int caller_get_limit(const char* name) {
    Status f = FIND(Status, name);
    return f ? f() : -1;
}

int caller_none(const char* name) {
    None f = FIND(None, name);
    return f ? f() : -1;
}

HWND caller_window(const char* name) {
    Window f = FIND(Window, name);
    return f ? f() : NULL;
}

int caller_number(const char* name, int n) {
    Number f = FIND(Number, name);
    return f ? f(n) : -1;
}

int caller_on_window(const char* name, HWND window) {
    OnWindow f = FIND(OnWindow, name);
    return f ? f(window) : -1;
}

/* The name is looked up exactly as given. No W or A is added, so the caller must pass the full
   export name and pick the wrapper that matches its text type. */
int caller_text_w(const char* name, LPCWSTR text) {
    TextW f = FIND(TextW, name);
    return f ? f(text) : -1;
}

int caller_text_a(const char* name, LPCSTR text) {
    TextA f = FIND(TextA, name);
    return f ? f(text) : -1;
}

int caller_texts_w(const char* name, LPCWSTR first, LPCWSTR second) {
    TextsW f = FIND(TextsW, name);
    return f ? f(first, second) : -1;
}

/* The count travels with the array because a bare pointer does not carry its length. */
int caller_keys(const char* name, int icon, const int* keys, int count) {
    Keys f = FIND(Keys, name);
    return f ? f(icon, keys, count) : -1;
}

int caller_get_w(const char* name, LPWSTR buffer, int size) {
    GetW f = FIND(GetW, name);
    return f ? f(buffer, size) : -1;
}

int caller_get_from_flag_w(const char* name, int flag, LPWSTR buffer, int size) {
    GetFromFlagW f = FIND(GetFromFlagW, name);
    return f ? f(flag, buffer, size) : -1;
}

int caller_get_from_window_w(const char* name, HWND window, LPWSTR buffer, int size) {
    GetFromWindowW f = FIND(GetFromWindowW, name);
    return f ? f(window, buffer, size) : -1;
}

int caller_get_from_text_w(const char* name, LPCWSTR text, LPWSTR buffer, int size) {
    GetFromTextW f = FIND(GetFromTextW, name);
    return f ? f(text, buffer, size) : -1;
}

int caller_get_from_text_a(const char* name, LPCSTR text, LPSTR buffer, int size) {
    GetFromTextA f = FIND(GetFromTextA, name);
    return f ? f(text, buffer, size) : -1;
}
