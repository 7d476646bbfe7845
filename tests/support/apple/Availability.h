// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the Apple compile check: the macOS versions Qt's headers compare, with the deployment
// target the build sets (14.0).
#define __MAC_10_6 1060
#define __MAC_10_15 101500
#define __MAC_11_0 110000
#define __MAC_12_0 120000
#define __MAC_13_0 130000
#define __MAC_14_0 140000
#define __MAC_OS_X_VERSION_MIN_REQUIRED __MAC_14_0
#define __MAC_OS_X_VERSION_MAX_ALLOWED __MAC_14_0
