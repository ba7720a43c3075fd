// The object names of the staff display: the name by which tests and scripts find the
// window ("Staff") and its picture, here and nowhere else.
#pragma once

namespace chant::objectname::staff {

inline constexpr char kStaffWindow[] = "Staff";
inline constexpr char kStaffPicture[] = "StaffPicture";

}  // namespace chant::objectname::staff
