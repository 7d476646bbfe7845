// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the bytes of a file-system name are.
enum class NameEncoding : unsigned char {
    Utf8,             // valid UTF-8 text (plain ASCII among it)
    Windows1252Bytes, // not UTF-8, but every byte is Windows-1252 text: what Linux's unzippers
                      // make of the export's names
    NotText,          // anything else: left alone with everything below it
};
