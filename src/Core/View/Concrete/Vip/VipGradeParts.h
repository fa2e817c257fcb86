#pragma once

#include "Core/Model/Vip/VipGrade.h"

#include <QQuickItem>

#include <cstddef>
#include <string>

namespace Quadrel::Core::VipGradeParts {

/// A grade's title as the VIP pages show it: its number and its localized name.
std::string GradeName(std::size_t gradeNumber, VipGradeType grade);

/// Writes a level's advantages into the holder's `advantage0`..`advantage4` labels and its special support into the
/// `advantage5` mark.
void FillAdvantages(const QQuickItem* holder, const VipLevel& level);

} // namespace Quadrel::Core::VipGradeParts
