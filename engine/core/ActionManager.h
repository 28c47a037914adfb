#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Node;

// Steps the actions of every running node once a frame. The actions themselves live on
// their nodes; this keeps the list of running nodes that have some, in the order they got
// their first. Owned by the director. Main thread only.
class ActionManager {
 public:
  void update(float dt);
  size_t getRunningNodeCount() const;

 private:
  friend class Node;
  void add(Node& node);
  void remove(Node& node);
  void compact();

  std::vector<Node*> nodes_;
  int updating_ = 0;
  bool dirty_ = false;
};

}  // namespace eng
