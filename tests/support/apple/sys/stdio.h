// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the Apple compile check: Apple's header of this name declares renamex_np and renameatx_np.
#include "../apple_declarations.h"
