#pragma once
// The drawable groups of a prize table, as the roulettes and the capsule gacha build them from
// their rows (gacca_id, id, piece_id, piece_weight, weight, e_cat, e_id, e_vol): a member row
// (piece_id above 0) joins the group of its piece_id; then a group row (piece_id below 0) makes
// the group -piece_id, with itself as its one member, when no member row made it. A group keeps
// the id, gacha and share (weight) of the row that made it, and its member lists (weights,
// categories, ids, amounts, and rarities where the group has them) in the table's order; the
// groups end sorted by p_id, ties in the order made.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "shops/ShopEnums.h"

namespace roulettegroups {

template <class Group, class Row>
void AddMember(Group& group, const Row& row) {
  group.p_weight.push_back(row.piece_weight);
  group.category.push_back(static_cast<shops::Category>(row.e_cat));
  group.itemId.push_back(row.e_id);
  group.itemNum.push_back(row.e_vol);
  if constexpr (requires { group.rare; }) group.rare.push_back(row.rare);
}

template <class Group, class Row>
Group NewGroup(const Row& row, int32_t pId) {
  Group group;
  group.id = row.id;
  group.r_id = row.gacca_id;
  group.p_id = pId;
  group.percentage = static_cast<float>(row.weight);
  AddMember(group, row);
  return group;
}

template <class Group>
Group* FindGroup(std::vector<Group>& groups, int32_t pId) {
  for (Group& group : groups) {
    if (group.p_id == pId) return &group;
  }
  return nullptr;
}

// Adds the groups of `rows` to `groups`: the member rows `takesMember` accepts, then the group
// rows `takesGroupRow` accepts.
template <class Group, class Row, class MemberFilter, class GroupRowFilter>
void AddGroups(std::vector<Group>& groups, const std::vector<Row>& rows, MemberFilter takesMember,
               GroupRowFilter takesGroupRow) {
  for (const Row& row : rows) {
    if (row.piece_id <= 0 || !takesMember(row)) continue;
    if (Group* group = FindGroup(groups, row.piece_id)) AddMember(*group, row);
    else groups.push_back(NewGroup<Group>(row, row.piece_id));
  }
  for (const Row& row : rows) {
    if (row.piece_id >= 0 || !takesGroupRow(row) || FindGroup(groups, -row.piece_id) != nullptr) continue;
    groups.push_back(NewGroup<Group>(row, -row.piece_id));
  }
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.p_id < b.p_id; });
}

}  // namespace roulettegroups
