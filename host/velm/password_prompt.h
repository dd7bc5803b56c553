// Asking for a password at the terminal, without showing what is typed.
#pragma once

#include <string>

namespace velmhost {

// Writes `prompt` to the terminal and reads one line with echo off. Throws
// CommandError when there is no terminal to ask at.
std::string AskPassword(const std::string& prompt);

}  // namespace velmhost
