/*
 * Keeps a tree view in which each node owns its children through unique_ptr and the view owns the
 * top-level nodes. A node and a container object can point at each other. Freeing a node frees its
 * subtree first, then clears the container's back-link and drops the view's selection if it was
 * that node. BuildProjectTree mirrors a project frame's nested containers, one node per container,
 * in list order.
 */
#include "velmkit/tree.h"

#include <algorithm>

#include "velmkit/items.h"
#include "velmkit/pubframe.h"

namespace velmkit {

TVelmTreeNode::TVelmTreeNode(TVelmCustomTreeView* view, TVelmTreeNode* parent, std::string caption)
    : FTreeView(view), FParent(parent), FCaption(std::move(caption)) {}

TVelmTreeNode::~TVelmTreeNode() {
  // Children are freed before this node unlinks, so each descendant clears its own container link
  // and selection first.
  FChildren.clear();
  Unlink();
}

void TVelmTreeNode::Unlink() {
  SetObj(nullptr);
  if (FTreeView != nullptr) FTreeView->Forget(this);
}

void TVelmTreeNode::SetObj(TObject* obj) {
  // The old container's back-link is cleared only while it still names this node; objects that are
  // not containers get no back-link at all.
  if (auto* old = dynamic_cast<TVelmContainer*>(FObj)) {
    if (old->GetTreeNode() == this) old->SetTreeNode(nullptr);
  }
  FObj = obj;
  // Giving the same container to a second node moves its back-link there, while the first node
  // still points at the container.
  if (auto* item = dynamic_cast<TVelmContainer*>(obj)) item->SetTreeNode(this);
}

TVelmTreeNode* TVelmTreeNode::Child(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FChildren[static_cast<size_t>(index)].get();
}

void TVelmTreeNode::Delete() {
  // Top-level nodes sit in the view's FRoots, the others in their parent's list.
  auto& siblings = FParent != nullptr ? FParent->FChildren : FTreeView->FRoots;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<TVelmTreeNode>& node) { return node.get() == this; });
  if (it == siblings.end()) return;
  // The node is moved out before the erase and freed when self leaves scope, so nothing after the
  // erase may touch this node's members.
  std::unique_ptr<TVelmTreeNode> self = std::move(*it);
  siblings.erase(it);
  // `self` frees this node and its subtree here.
}

TVelmCustomTreeView::TVelmCustomTreeView(TComponent* owner) : TComponent(owner) {}

TVelmCustomTreeView::~TVelmCustomTreeView() {
  FSelected = nullptr;
  // Each node freed here calls Forget, which finds the selection already null.
  FRoots.clear();
}

namespace {

template <class Visit>
TVelmTreeNode* FindDepthFirst(TVelmTreeNode* node, Visit visit) {
  // Pre-order: a node is tested before its children, and children are tested left to right.
  if (visit(node)) return node;
  for (int i = 0; i < node->Count(); ++i) {
    if (TVelmTreeNode* found = FindDepthFirst(node->Child(i), visit)) return found;
  }
  return nullptr;
}

}  // namespace

TVelmTreeNode* TVelmCustomTreeView::AddChild(TVelmTreeNode* parent, const std::string& caption) {
  // A parent from another view is refused with null; a null parent makes a top-level node.
  if (parent != nullptr && parent->VelmTreeView() != this) return nullptr;
  std::unique_ptr<TVelmTreeNode> node(new TVelmTreeNode(this, parent, caption));
  TVelmTreeNode* result = node.get();
  (parent != nullptr ? parent->FChildren : FRoots).push_back(std::move(node));
  return result;
}

TVelmTreeNode* TVelmCustomTreeView::Top(int index) const {
  if (index < 0 || index >= TopCount()) return nullptr;
  return FRoots[static_cast<size_t>(index)].get();
}

void TVelmCustomTreeView::Select(TVelmTreeNode* node) {
  // A node of another view is ignored and the selection is kept; null clears the selection.
  FSelected = (node == nullptr || node->VelmTreeView() == this) ? node : FSelected;
}

TObject* TVelmCustomTreeView::GetObj() const { return FSelected != nullptr ? FSelected->GetObj() : nullptr; }

TVelmTreeNode* TVelmCustomTreeView::FindNode(const TObject* item) const {
  if (item == nullptr) return nullptr;
  for (const auto& root : FRoots) {
    TVelmTreeNode* found = FindDepthFirst(root.get(), [item](TVelmTreeNode* node) { return node->GetObj() == item; });
    if (found != nullptr) return found;
  }
  return nullptr;
}

// When no node holds the object, the selection stays as it was.
bool TVelmCustomTreeView::SelectObject(TObject* item) {
  TVelmTreeNode* node = FindNode(item);
  if (node == nullptr) return false;
  FSelected = node;
  return true;
}

void TVelmCustomTreeView::Forget(TVelmTreeNode* node) {
  if (FSelected == node) FSelected = nullptr;
}

TVelmTreeView::TVelmTreeView(TComponent* owner) : TVelmCustomTreeView(owner) {}
TVelmTreeView::~TVelmTreeView() = default;

namespace {

void AddItemNodes(TVelmContainer& item, TVelmTreeNode* node, TVelmCustomTreeView& view) {
  for (int i = 0; i < item.Count(); ++i) {
    // Only container entries become nodes; any other entry, together with what it holds, is
    // skipped.
    auto* child = dynamic_cast<TVelmContainer*>(item.At(i));
    if (child == nullptr) continue;
    TVelmTreeNode* childNode = view.AddChild(node, child->Name());
    childNode->SetObj(child);
    AddItemNodes(*child, childNode, view);
  }
}

}  // namespace

TVelmTreeNode* BuildProjectTree(TPubFrame& frame, TVelmCustomTreeView& view) {
  // Each call adds another top-level node and keeps earlier ones.
  TVelmTreeNode* root = view.AddChild(nullptr, frame.Name());
  root->SetObj(&frame);
  AddItemNodes(frame, root, view);
  return root;
}

}  // namespace velmkit
