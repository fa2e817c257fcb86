#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupListener.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupView.h"
#include "Core/View/Interface/Privacy/IGdprPopupListener.h"
#include "Core/View/Interface/Privacy/IGdprPopupView.h"
#include "Core/View/Interface/Privacy/ISuspendedPopupView.h"
#include "Core/View/Interface/Privacy/IVppaListener.h"
#include "Core/View/Interface/Privacy/IVppaPopupView.h"

namespace Quadrel::Core {

/// The suspended account's notice: `vyidText` shows the id after its grey label.
class SuspendedPopupView final : public MonoView, public ISuspendedPopupView
{
public:
    void Fill(const std::string& vyid) override;

protected:
    void Awake() override;
};

} // namespace Quadrel::Core
