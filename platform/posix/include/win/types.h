/* Basic Win32 types with the widths of the real API (LONG stays 32 bits on LP64). */
#ifndef ORVO_WIN_TYPES_H
#define ORVO_WIN_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
/* Lets code written for Win32 compile with GCC or Clang by supplying the scalar names, handle
   types, small structs and word-splitting macros it expects. The calling-convention words expand
   to nothing, so declarations keep their Win32 spelling while calls use the platform's own
   convention. */
#define ORVO_EXTERN_C_BEGIN extern "C" {
#define ORVO_EXTERN_C_END }
#else
#define ORVO_EXTERN_C_BEGIN
#define ORVO_EXTERN_C_END
#endif

/* Functions of the stand-in library are exported by name with C linkage. */
#define WINAPI
#define CALLBACK
#define WINAPIV
#define APIENTRY
/* Default visibility keeps a function exported even when the library is built with hidden symbols. */
#define WINBASEAPI __attribute__((visibility("default")))
#define WINGDIAPI WINBASEAPI
#define WINUSERAPI WINBASEAPI
#define CONST const
#define VOID void

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int INT;
typedef unsigned int UINT;
typedef char CHAR;
typedef short SHORT;
typedef unsigned short USHORT;
/* wchar_t is 32 bits on Linux and macOS, so an L"..." literal does not convert to LPCWSTR here. */
typedef uint16_t WCHAR;
typedef float FLOAT;
typedef BOOL *LPBOOL;
typedef BYTE *LPBYTE;
typedef WORD *LPWORD;
typedef DWORD *LPDWORD;
typedef LONG *LPLONG;
typedef INT *LPINT;
typedef void *LPVOID;
typedef const void *LPCVOID;
typedef CHAR *LPSTR;
typedef const CHAR *LPCSTR;
typedef WCHAR *LPWSTR;
typedef const WCHAR *LPCWSTR;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef ULONG_PTR DWORD_PTR;
typedef ULONG_PTR SIZE_T;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef DWORD COLORREF;
typedef DWORD *LPCOLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL 0
#endif
#define MAX_PATH 260

typedef void *HANDLE;
/* Distinct pointer types per kind of handle, so that mixing them up fails to compile. */
#define DECLARE_HANDLE(name) struct name##__ { int unused; }; typedef struct name##__ *name
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HRGN);
DECLARE_HANDLE(HRSRC);
DECLARE_HANDLE(HMENU);
DECLARE_HANDLE(HICON);
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
typedef HANDLE HGLOBAL;
/* As a plain void pointer it takes any GDI handle implicitly, but C++ needs a cast to get back to
   a specific type such as HBITMAP. */
typedef HANDLE HGDIOBJ;

typedef struct tagRECT { LONG left, top, right, bottom; } RECT, *LPRECT, *PRECT;
typedef const RECT *LPCRECT;
typedef struct tagPOINT { LONG x, y; } POINT, *LPPOINT, *PPOINT;
typedef struct tagSIZE { LONG cx, cy; } SIZE, *LPSIZE, *PSIZE;

#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(a)) | ((WORD)((BYTE)(b))) << 8))
/* Both halves are cut to 16 bits and the result is signed: MAKELONG(1, 2) is 0x00020001, while a
   high half of 0x8000 or more gives a negative LONG. */
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | ((DWORD)((WORD)(b))) << 16))

#endif
