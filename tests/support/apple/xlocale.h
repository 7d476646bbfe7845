// SPDX-License-Identifier: GPL-3.0-or-later
// Stands for Apple's <xlocale.h> in the Apple compile check: it declares locale_t, newlocale,
// uselocale and freelocale, which glibc's <locale.h> declares as POSIX has them.
#pragma once
#include <locale.h>
