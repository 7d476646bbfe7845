// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QExplicitlySharedDataPointer>

struct ItemNode;

// A counted reference to a node of a scan (item_node.h). A class that holds one where the node is
// not known completely defines its copies, moves and destruction out of line.
using NodePointer = QExplicitlySharedDataPointer<ItemNode>;
