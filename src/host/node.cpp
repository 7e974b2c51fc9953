/*
 * Stands each canvas at the bottom-left corner and empties the shared link when a node dies.
 */
#include "host/node.h"

namespace dolgaran {

Node::Node(NodeKbn nodeKbn, Node* parentNode) : kbn(nodeKbn), parent(parentNode), link(std::make_shared<Node*>(this)) {
  if (kbn == NodeKbn::Canvas) {
    pivot = PivotBottomLeft;
    position = {0, ScreenHeight};
  }
}

Node::~Node() { *link = nullptr; }

}  // namespace dolgaran
