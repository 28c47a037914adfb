#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "lobby/model/MallItemData.h"
#include "record/RecordImage.h"

// One goods of the mall over its server record, with the player's limit record and the goods'
// activity record. Every derived value (prices, labels, limits, time left, whether a discount
// applies) is computed at each call from the records and the server time; only the discount
// factor is fixed when the activity record is applied. The numbers the derived values read are
// taken from each record as it is stored (the activity's two times among them), as the record
// reader reads them. Its cost items point back at it, so it stays where it was built.
// Main thread only.
class MallData {
public:
    static constexpr int kRmbId = 106;
    static constexpr int kNoPrice = 999;
    static constexpr int kDefaultMaxCount = 999;

    explicit MallData(Json serverData);
    MallData(const MallData&) = delete;
    MallData& operator=(const MallData&) = delete;
    // A mall load releases hundreds of goods at once: each record goes depth first.
    ~MallData();

    // A goods of the same records, count and item configurations, standing on its own.
    std::unique_ptr<MallData> copy() const;

    const Json& serverData() const { return serverData_; }
    // The item lists built at construction stay as they are.
    void updateServerData(Json serverData);
    // The goods listed again by a later load: afterwards it is what a goods made from `serverData`
    // would be. The record held takes the new one in place, so what did not change keeps its
    // blocks (a load mostly lists the goods it listed before); the items are made again only
    // when anything changed. The limit, the activity and the count to buy go.
    void reload(Json serverData);
    void setWillBuyCount(std::optional<int> count);
    int getWillBuyCount() const { return willBuyCount_; }
    // The activity times of one list of activity records, each text read once: a list's
    // activities mostly share their windows. Kept for that list only.
    class ActivityTimes {
    public:
        std::optional<int64_t> read(const Json& value);

    private:
        std::vector<std::pair<std::string, std::optional<int64_t>>> seen_;
    };

    // The limit record and the activity record are read as they arrive; only what the derived
    // values need of them is kept.
    void updatePayData(const Json& limit);
    // Null clears the activity (and its discount).
    void updateActivityData(const Json& activity, ActivityTimes* times = nullptr);
    // The activity the other goods holds, as if its record were given now.
    void takeActivity(const MallData& other);

    int64_t getMallId() const;
    std::string getMallIdText() const;
    std::string getName() const;
    std::string getGoodsDesc() const;
    std::string getImageUrl() const;
    int getDetailType() const;
    int64_t getCapacity() const;
    const Json& getRegionInfos() const;
    // The ids of the regions the record lists the goods in, in its order (those without a
    // readable id left out), read with the record: a load files every goods by them.
    const std::vector<std::string>& getRegionIds() const { return regionIds_; }
    bool isExsitInRegion(int regionId) const;
    bool isInRegionLocation(int regionId, int location) const;
    int getRegionSortId(int regionId, std::optional<int> location = std::nullopt) const;

    // The item lists keep their items in place for the goods' life.
    const std::vector<MallItemData>& getGainItems() const { return gainItems_; }
    const std::vector<MallItemData>& getCostItems() const { return costItems_; }
    const std::vector<int>& getQueryItems() const { return queryList_; }
    const std::vector<MallItemData>& getGiveList() const { return giveItems_; }
    bool isHasGiveItems() const { return !giveItems_.empty(); }
    // Every gain and cost item takes the configuration `configOf` gives for its item id.
    void updateConfigs(const std::function<MallItemData::Config(int itemId)>& configOf);
    const MallItemData* getFirstGainItem() const;
    const MallItemData* getFirstCostItem() const;
    MallItemData* getFirstCostItem();
    int getFirstGainItemId() const;
    int getFirstCostItemId() const;
    // The first cost item paid with `itemId`, or null.
    const MallItemData* getCostItemById(int itemId) const;
    MallItemData* getCostItemById(int itemId);
    // The undiscounted money price in yuan (999 without one).
    double getPrice() const;
    // The same as the text a price shows: 6.5 for 650 fen, 19.99, 6 for 600.
    std::string getPriceText() const;
    // The money price in yuan as it is paid now: discounted while the goods' activity runs
    // ("999" without a money price).
    std::string getCostPriceText() const;

    bool isAttiredGoods() const;
    bool isAttiredForever() const;
    int getAttiredTableType() const;
    std::optional<std::string> getLabel() const;
    std::optional<std::string> getCornerIcon() const;

    bool isInActivity() const;
    int64_t getActLeftTime() const;
    std::string getActLeftTimeDes() const;

    bool isLimitGood() const;
    std::string getLimitDes() const;
    std::string getBuyCountDesc() const;
    int64_t getTotalBuy() const;
    int64_t getBuyCount() const;
    bool isLevelLimit() const;
    std::string getLevelDesc() const;
    int64_t getMaxCount() const;

    // Yuan from fen without trailing zeros.
    static std::string yuanText(int64_t fen);

private:
    // The numbers the derived values read, taken from each record as it is stored (a goods
    // screen reads them for every goods on every redraw), read as the record reader reads them.
    struct Allowances {
        int64_t capacity = -1, dailyLimit = -1, totalLimit = -1;
    };
    struct Limit {
        bool held = false;
        int limitType = 0;
        int64_t days = 0;
        // Absent or unreadable: nothing; `totalNum` and `num` as given (null counts as absent).
        std::optional<int64_t> totalNum, num;
        bool hasTotalNum = false, hasNum = false;
    };
    struct Activity {
        bool held = false;
        // The times in server seconds; nothing for a text not of the date form, which counts
        // as the server time of the moment it is read.
        std::optional<int64_t> begin, end;
        std::optional<int64_t> totalNum;
        bool hasTotalNum = false;
        int64_t curNum = 0;
        std::optional<double> discount;
        std::string icon;
    };

    void buildItems();
    // The values taken from the record whenever it changes: the allowances and the region ids.
    void readValues();
    // The factor of the activity held, fixed now: the discount while the activity runs, else 1.
    void applyDiscount();
    bool inActivityAt(int64_t now) const;
    // The activity's `totalNum` while it runs; nothing outside it.
    std::optional<int64_t> runningActivityTotal(bool inActivity) const;
    std::string limitText(std::string head, int64_t total, bool inActivity) const;

    // What every goods cell reads at every redraw, together at the front of the object.
    Activity act_;
    Limit limit_;
    Allowances allowances_;
    std::vector<MallItemData> costItems_;
    std::vector<std::string> regionIds_;
    Json serverData_;
    // The record held, to tell a reload that lists it unchanged without reading it; made when
    // a reload found the record unchanged, cleared whenever the record changes.
    RecordImage image_;
    std::vector<MallItemData> gainItems_;
    std::vector<MallItemData> giveItems_;
    std::vector<int> queryList_;
    int willBuyCount_ = 1;
};
