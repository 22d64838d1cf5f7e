#pragma once

#include "game/data/record/save_records.h"
#include "game/foundation/lazy_pool.h"
#include "game/ui/menu/inventory/tiles/icon_text.h"

// Values are shown as the settings store them. `MakeDiffString` gives the signed difference, green if it is for the
// better and red if not, and nothing for equal values.
namespace game {

/// A list of parameter rows, which stay until it is cleared.
class ParametersContainer : public LazyPool {
public:
    void Bind(Fields& fields) override;

    /// Adds a row. The key is any id that an `IconText` can show.
    template <class Key>
    void Set(Key key, std::string_view text) {
        Get(_row, _container ? _container : Ref(Object()))->Set(key, text);
    }

private:
    Template<IconText> _row;
    Ref<SceneObject> _container; ///< Without one, the rows are its own children.
};

/// Every parameter of a gun with its attachments, and how it differs at another level.
class GunParametersContainer final : public ParametersContainer {
public:
    void Set(const GunSave& gun, Level level);
    static std::string MakeDiffString(int value, int newValue, GunParameterId param);
};

/// The parameters that an attachment changes, and how they differ at another level.
class GunGradeParametersContainer final : public ParametersContainer {
public:
    void Set(const GunGradeSave& save, Level nextLevel);
    /// Unlike a gun's list, this counts a lower `Rate` as the better one.
    static std::string MakeDiffString(int value, int newValue, GunParameterId param);
};

/// The parameters that a hero item changes, and how they differ at another level.
class HeroItemParametersContainer final : public ParametersContainer {
public:
    void Set(const HeroItemSave& save, Level level);
    static std::string MakeDiffString(int value, int newValue, PlayerParameterId param);
};

/// A hero's own parameters.
class HeroParametersContainer final : public ParametersContainer {
public:
    void Set(const HeroSave& save);
};

} // namespace game
