#pragma once

#include <cstdint>
#include <string>

#include "core/view/BaseNode.h"
#include "engine/core/Size.h"

class MallData;

// What the goods rows of the mall's regions share: the goods' picture, name, limit line,
// prices in one or two currencies and the activity's pictures, redrawn when the goods is
// updated and once more when its discount ends; a tap hands the goods to the controller. A row
// keeps the goods' mall id and reads the controller's record at every redraw, so it never
// holds a record a new mall load replaced. A row made to be built in view has neither layout
// nor drawing until `build`: a grid of many goods builds the cells it shows, not every one.
// Main thread only.
class MallGoodsItem : public BaseNode {
public:
    // How one kind of row draws.
    struct Look {
        const char* layout;
        eng::Size icon;
        int nameChars;
        int onePrice;
        int twoPrice;
        eng::Size label;
        eng::Size corner;
        const char* limitText;
    };

    // When the row builds its layout and draws its goods: at once, or at `build`.
    enum class Build { NOW, IN_VIEW };

    MallGoodsItem(const char* clsName, const MallData& goods, const Look& look, Build when = Build::NOW);

    // Builds the layout and draws the goods, once (a row built at once already is).
    void build();
    bool isBuilt() const { return built_; }
    // Redraws the prices and the activity's pictures.
    void updatePrice();
    const std::string& getMallIdText() const { return mallId_; }
    // The controller's record of this row's goods, or null once it no longer holds it.
    const MallData* getData() const;

protected:
    void onLoad() override;
    void onDestroy() override;
    // Called at every redraw and tap; the normal cell shows the owned state there.
    virtual bool isOwned(const MallData&) const { return false; }
    virtual void showOwned(bool) {}

private:
    void onTap();

    std::string mallId_;
    Look look_;
    bool built_;
    bool limited_ = false;
    bool pictured_ = false;
};
