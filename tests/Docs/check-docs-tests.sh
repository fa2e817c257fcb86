#!/usr/bin/env bash
# tools/check-docs on a small tree of two features and the shared floors: it passes on the tree as its map gives it,
# and fails, naming the cause, on each way in which the tree and the map can part.
set -u
repository=${1:?the repository}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A fresh copy of the tree in $tree.
fixture() {
    tree=$work/$1
    mkdir -p "$tree"/{docs,src/Core/Model/Store,src/Core/Service/Store,src/Core/Service/Vip,src/Core/Utils}
    mkdir -p "$tree"/{src/Core/Contexts,assets/Views/Store}
    cat >"$tree/docs/features.md" <<'EOF'
# Features

## Store

- Model: `Model/Store/ProductsData.*`
- Service: `Service/Store/`
- QML: `Views/Store/`
- Face: `Service/Store/IStoreService.h`

## VIP

- Service: `Service/Vip/`

## Shared floors

- Floors: `Utils/`
- Wiring: `Contexts/Wiring.cpp`
EOF
    echo '#pragma once' >"$tree/src/Core/Model/Store/ProductsData.h"
    echo '#pragma once' >"$tree/src/Core/Service/Store/IStoreService.h"
    printf '#pragma once\n#include "Core/Model/Store/ProductsData.h"\n' >"$tree/src/Core/Service/Store/StoreService.h"
    printf '#include "Core/Service/Store/IStoreService.h"\n#include "Core/Utils/Text.h"\n' \
        >"$tree/src/Core/Service/Vip/VipService.cpp"
    echo '#pragma once' >"$tree/src/Core/Utils/Text.h"
    # The composition root builds the store's insides: no use of its face.
    echo '#include "Core/Service/Store/StoreService.h"' >"$tree/src/Core/Contexts/Wiring.cpp"
    echo 'Item {}' >"$tree/assets/Views/Store/StoreView.qml"
    (cd "$tree" && git init -q && git add -A)
}

# expect NAME pass|fail [TEXT]: runs the check ($check, by default tools/check-docs) on $tree, which must pass, or
# fail with TEXT among its complaints.
check=$repository/tools/check-docs
expect() {
    local name=$1 want=$2 text=${3:-} output status
    output=$("$check" "$tree" 2>&1)
    status=$?
    if [[ $want == pass && $status -ne 0 ]]; then
        echo "FAIL $name: the check failed:"$'\n'"$output"
        failed=1
    elif [[ $want == fail && $status -eq 0 ]]; then
        echo "FAIL $name: the check passed"
        failed=1
    elif [[ $want == fail ]] && ! grep -qF -- "$text" <<<"$output"; then
        echo "FAIL $name: the check did not say \"$text\":"$'\n'"$output"
        failed=1
    else
        echo "ok $name"
    fi
}

fixture as-written
expect as-written pass

fixture new-source
mkdir -p "$tree/src/Core/Service/Race"
echo '#pragma once' >"$tree/src/Core/Service/Race/RaceService.h"
expect new-source fail "src/Core/Service/Race/RaceService.h: belongs to no feature"

fixture new-view
echo 'Item {}' >"$tree/assets/Views/Store/StoreButton.qml"
expect "new view in a listed folder" pass
mkdir -p "$tree/assets/Views/Race"
echo 'Item {}' >"$tree/assets/Views/Race/RaceView.qml"
expect new-view fail "assets/Views/Race/RaceView.qml: belongs to no feature"

fixture moved
mkdir -p "$tree/src/Core/Model/Catalogue"
mv "$tree/src/Core/Model/Store/ProductsData.h" "$tree/src/Core/Model/Catalogue/ProductsData.h"
sed -i 's#Model/Store/#Model/Catalogue/#' "$tree/src/Core/Service/Store/StoreService.h"
expect moved fail "Model/Store/ProductsData.* of Store matches no file"

fixture two-features
echo '- Model: `Service/Store/IStoreService.h`' >>"$tree/docs/features.md"
expect two-features fail "src/Core/Service/Store/IStoreService.h: belongs to Store and Shared floors"

fixture inner-header
echo '#include "Core/Service/Store/StoreService.h"' >>"$tree/src/Core/Service/Vip/VipService.cpp"
expect inner-header fail "Store's Service/Store/StoreService.h is included by VIP: add it to the feature's face"

fixture stale-face
sed -i '/IStoreService/d' "$tree/src/Core/Service/Vip/VipService.cpp"
expect stale-face fail "the face Service/Store/IStoreService.h of Store is included by no other feature"

fixture face-of-another
sed -i 's#^- Face: .*#- Face: `Service/Store/IStoreService.h`, `Service/Vip/VipService.cpp`#' "$tree/docs/features.md"
expect face-of-another fail "the face Service/Vip/VipService.cpp of Store is not one of its files"

fixture stale-tests
sed -i 's#^- Service: `Service/Vip/`#&\n- Tests: `tests/Core/Service/Vip/`#' "$tree/docs/features.md"
expect stale-tests fail "the tests tests/Core/Service/Vip/ of VIP match no file"
mkdir -p "$tree/tests/Core/Service/Vip"
expect "tests that are there" pass

fixture stale-screen
sed -i 's#^- Service: `Service/Vip/`#&\n- Screens: `VipCenterView`#' "$tree/docs/features.md"
expect stale-screen fail "the screen VipCenterView of VIP is named nowhere in src"

# A span may go on over the next line of its paragraph: it is checked whole, and so is the span after it.
fixture span-over-lines
cat >"$tree/docs/notes.md" <<'EOF'
The store is built as `Store(ProductsData,
  IStoreService)`, and opened by `OpenMissingStore`.
EOF
expect span-over-lines fail "docs/notes.md:2: no name OpenMissingStore"
sed -i 's/OpenMissingStore/StoreService/' "$tree/docs/notes.md"
expect "span over lines that names what there is" pass

# The repository's own map on a copy of its tree (the map's part of the check alone: the copy lacks the rest that the
# documents name). A new file in a folder that several features share has no feature until the map gives it one,
# and a file moved out of its feature's place is found at its new one.
check=$repository/tools/check-feature-map
tree=$work/repository
mkdir -p "$tree/docs" "$tree/src" "$tree/assets"
cp "$repository/docs/features.md" "$tree/docs/"
cp -RL "$repository/src/Core" "$tree/src/"
cp -RL "$repository/assets/Views" "$tree/assets/"
cp -RL "$repository/tests" "$tree/"
expect "the repository's map" pass
echo '#pragma once' >"$tree/src/Core/Model/Game/TurnTimer.h"
expect "new file in a shared folder" fail "src/Core/Model/Game/TurnTimer.h: belongs to no feature"
rm "$tree/src/Core/Model/Game/TurnTimer.h"
mv "$tree/src/Core/Model/Game/InfoBarModel.h" "$tree/src/Core/Model/InfoBarModel.h"
expect "moved file" fail "src/Core/Model/InfoBarModel.h: belongs to no feature"
mv "$tree/src/Core/Model/InfoBarModel.h" "$tree/src/Core/Model/Game/InfoBarModel.h"
mkdir -p "$tree/assets/Views/Race"
mv "$tree/assets/Views/Vedozo/"* "$tree/assets/Views/Race/"
expect "moved views" fail "Views/Vedozo/ of Race matches no file"

exit $failed
