/* A stand-in for a Windows companion program, run through Wine: writes its working folder and then its
 * arguments as it reads them from its command line, each in UTF-8 and ended by a NUL byte, to
 * "argrecorder.txt" in its working folder, renamed into place so that a reader never sees half a file. The
 * same file as util/argrecorder writes, so the same helper reads both. */

#include <windows.h>

#include <shellapi.h>
#include <stdio.h>

static int writeUtf8(FILE *file, const wchar_t *text)
{
    char bytes[4 * MAX_PATH * 8];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    /* size counts the closing NUL, which separates the entries */
    return size > 0 && fwrite(bytes, 1, (size_t)size, file) == (size_t)size;
}

int main(void)
{
    wchar_t folder[4 * MAX_PATH];
    if (!GetCurrentDirectoryW(sizeof folder / sizeof folder[0], folder))
        return 1;
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    FILE *file = _wfopen(L"argrecorder.tmp", L"wb");
    if (!arguments || !file)
        return 1;
    int written = writeUtf8(file, folder);
    for (int i = 1; i < count; ++i)
        written = written && writeUtf8(file, arguments[i]);
    if (fclose(file) != 0 || !written)
        return 1;
    return MoveFileExW(L"argrecorder.tmp", L"argrecorder.txt", MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
