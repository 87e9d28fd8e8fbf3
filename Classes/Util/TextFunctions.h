#pragma once

#include <string>
#include <vector>

// Byte-level text helpers of the connection code and the chat.

/// The value of one hexadecimal digit of either case; 0 for any other character.
int get_hex(char c);
/// Decodes each whole pair of digits of `hex` into one byte of `out`, in order; an odd last digit is ignored and no
/// terminator is written. Returns `out`.
char* hex2str(const char* hex, char* out);
/// Appends the pieces of `text` between the separators, empty ones included: n separators give n + 1 pieces. An empty
/// separator gives the text as one piece.
void split(std::string text, const char* separator, std::vector<std::string>& pieces);
/// Removes every space, tab and line feed in place, keeping the other bytes in order. Returns 0.
int trim_blank(char* text);
