// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the Apple compile check: what Qt's system detection asks of Apple's header of this name,
// for a Mac.
#define TARGET_OS_MAC 1
#define TARGET_OS_OSX 1
#define TARGET_OS_IPHONE 0
#define TARGET_OS_IOS 0
#define TARGET_OS_WATCH 0
#define TARGET_OS_TV 0
#define TARGET_OS_VISION 0
#define TARGET_OS_SIMULATOR 0
