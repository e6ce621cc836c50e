// Text conversion for tools and tests: the game's code page 932 strings
// (paths, texts) in the UTF-8 form the file system and reports use.
#pragma once

#include <string>

// Code page 932 to UTF-8. Invalid bytes and a lone lead byte at the end are
// skipped.
std::string Cp932ToUtf8(const char* text);
