/*
 * Formats a grade's title and writes a level's advantages into labels found by name under a
 * holder, so that several VIP pages can share one layout of names.
 */
#include "Core/View/Concrete/Vip/VipGradeParts.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"

namespace Quadrel::Core::VipGradeParts {

using namespace ItemParts;

std::string GradeName(std::size_t gradeNumber, VipGradeType grade)
{
    return Util::LocalizedFormat("vip_center_grade_x", gradeNumber, VipGradeExtension::GetLocalizedString(grade));
}

void FillAdvantages(const QQuickItem* holder, const VipLevel& level)
{
    const auto lines = VipAdvantageLines(level);
    for (std::size_t i = 0; i < lines.size(); ++i)
        SetText(Part(holder, ("advantage" + std::to_string(i)).c_str()), lines[i]);
    // The support is a yes or no mark, so it sets a property instead of a text.
    if (QQuickItem* support = Part(holder, "advantage5"))
        support->setProperty("yes", level.SpecialSupport);
}

} // namespace Quadrel::Core::VipGradeParts
