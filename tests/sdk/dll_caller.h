/* A caller of zandorhost.dll written in C, as a foreign language's caller is:
   it loads the DLL by path, finds each export by name and calls it through a
   pointer of the export's C type. Each function is one shape of export. */
#ifndef ZANDOR_TESTS_SDK_DLL_CALLER_H
#define ZANDOR_TESTS_SDK_DLL_CALLER_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

int caller_load(const char* path); /* nonzero when loaded */
void caller_unload(void);
int caller_has(const char* name); /* GetProcAddress finds it */

/* The DLL's status exports. */
int caller_status(void);
int caller_bad_character(int* position);
int caller_last_result_w(LPWSTR buffer, int size);
int caller_set_limit(const char* name, int milliseconds);
int caller_get_limit(const char* name);

/* Shapes of routine exports; -1 (or NULL) when the name is not exported. */
int caller_none(const char* name);
HWND caller_window(const char* name);
int caller_number(const char* name, int n);
int caller_on_window(const char* name, HWND window);
int caller_text_w(const char* name, LPCWSTR text);
int caller_text_a(const char* name, LPCSTR text);
int caller_texts_w(const char* name, LPCWSTR first, LPCWSTR second);
int caller_keys(const char* name, int icon, const int* keys, int count);
int caller_get_w(const char* name, LPWSTR buffer, int size);
int caller_get_from_flag_w(const char* name, int flag, LPWSTR buffer, int size);
int caller_get_from_window_w(const char* name, HWND window, LPWSTR buffer, int size);
int caller_get_from_text_w(const char* name, LPCWSTR text, LPWSTR buffer, int size);
int caller_get_from_text_a(const char* name, LPCSTR text, LPSTR buffer, int size);

#ifdef __cplusplus
}
#endif

#endif
