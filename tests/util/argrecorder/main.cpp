// A stand-in for a companion program: writes its working folder and then its arguments, each ended by a
// NUL byte (an argument may hold a newline), to "argrecorder.txt" in its working folder, renamed into place
// so that a reader never sees half a file.

#include <cstdio>
#include <string>

#include <unistd.h>

int main(int argc, char *argv[])
{
    char folder[4096];
    if (!getcwd(folder, sizeof folder))
        return 1;
    std::string text = std::string(folder) + '\0';
    for (int i = 1; i < argc; ++i)
        text += std::string(argv[i]) + '\0';
    std::FILE *file = std::fopen("argrecorder.tmp", "wb");
    if (!file)
        return 1;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written)
        return 1;
    return std::rename("argrecorder.tmp", "argrecorder.txt") == 0 ? 0 : 1;
}
