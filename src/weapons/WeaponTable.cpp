/*
 * Holds the fixed numbers of the weapons and hands out a row by weapon number. Get turns the
 * number, which starts at 1, into an index and answers null outside the range, so a caller has to
 * test the result before reading it. The rows are constants in static storage, and their pointers
 * stay valid while the program runs.
 */
#include "weapons/WeaponTable.hpp"

namespace hb {
namespace {

// A row's place is its weapon number, so a row put in the middle renumbers those after it.
constexpr WeaponTable::Row kRows[WeaponTable::kCount] = {
    {5, 0.7f, 0.3f, 0.0f, 0, 0, false, false, false},      // 1: the basic weapon never wears
    {10, 0.7f, 0.3f, 0.5f, 1, 1, false, false, false},     // 2
    {5, 0.7f, 0.3f, 0.5f, 2, 2, false, false, false},      // 3
    {10, 0.7f, 0.8f, 0.7f, 8, 8, false, false, false},     // 4
    {10, 0.8f, 0.5f, 0.8f, 8, 8, false, false, false},     // 5
    {15, 0.8f, 0.4f, 0.9f, 10, 10, false, false, false},   // 6
    {15, 0.8f, 0.5f, 1.0f, 4, 4, false, false, false},     // 7
    {50, 0.9f, 1.0f, 2.0f, 38, 38, false, false, false},   // 8
    {20, 0.7f, 0.4f, 0.8f, 26, 26, false, false, false},   // 9
    {15, 0.6f, 0.2f, 0.7f, 30, 34, false, false, false},   // 10
    {20, 0.6f, 0.2f, 0.8f, 16, 18, false, false, false},   // 11
    {15, 0.6f, 0.3f, 0.8f, 11, 12, false, false, false},   // 12
    {20, 0.6f, 0.4f, 0.5f, 17, 21, false, false, false},   // 13
    {28, 0.7f, 0.6f, 0.9f, 22, 25, false, false, false},   // 14
    {10, 0.5f, 0.6f, 0.5f, 22, 25, true, false, false},    // 15: burst
    {15, 0.4f, 0.15f, 0.5f, 30, 34, false, false, false},  // 16
    {35, 0.7f, 0.5f, 0.5f, 39, 39, false, false, false},   // 17
    {5, 0.3f, 0.3f, 0.5f, 2, 2, false, true, false},       // 18: spread 3
    {0.5f, 0.3f, 0.1f, 0.3f, 30, 34, false, true, true},   // 19: spread 5
    {50, 0.5f, 0.5f, 0.3f, 40, 40, false, true, true},     // 20: spread 5
};

}  // namespace

const WeaponTable::Row* WeaponTable::Get(int n) {
  if (n < 1 || n > kCount) return nullptr;
  return &kRows[n - 1];
}

}  // namespace hb
