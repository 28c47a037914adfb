#pragma once

// What the mall controller asks of an open mall panel: to switch to a region.
class MallRegionView {
public:
    virtual ~MallRegionView() = default;
    virtual void updateRegion(int regionId) = 0;
};
