#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Json.h"

namespace eng {
class Director;
class Node;
}  // namespace eng

// Builds the nodes of one layout file into a root, record by record in file order, and runs
// the screen-edge alignment over the records that ask for it. A record that lacks a field its
// kind requires is reported (file and record) and builds nothing, so no half-built node
// reaches a screen; its children go to the root. Main thread only.
class CreatorBuilder {
public:
    CreatorBuilder(eng::Director& director, std::string source);

    // Builds every record of `nodes` into `root`, then aligns.
    void build(const Json& nodes, eng::Node& root);

    // The number of records that built no node (unknown kinds, missing fields, ...).
    int skippedRecords() const { return skipped_; }

    // A skeleton record's `url` ("fx/spark.json") less its one extension: the name of its
    // description and atlas ("fx/spark"); nothing for a url of another form.
    static std::optional<std::string> skeletonBase(const std::string& url);

private:
    struct Aligned {
        const Json* record;
        eng::Node* node;
    };

    void buildRecord(const Json& record, size_t index, eng::Node& root);
    std::unique_ptr<eng::Node> makeNode(const Json& record, const std::string& type, eng::Node* parent);
    std::unique_ptr<eng::Node> makeSprite(const Json& r);
    std::unique_ptr<eng::Node> makeLabel(const Json& r);
    std::unique_ptr<eng::Node> makeButton(const Json& r);
    std::unique_ptr<eng::Node> makeToggle(const Json& r, eng::Node* parent);
    std::unique_ptr<eng::Node> makeEditBox(const Json& r);
    std::unique_ptr<eng::Node> makeScrollView(const Json& r, bool pages);
    std::unique_ptr<eng::Node> makeProgressBar(const Json& r);
    std::unique_ptr<eng::Node> makeSlider(const Json& r);
    std::unique_ptr<eng::Node> makeMask(const Json& r);
    std::unique_ptr<eng::Node> makeSkeleton(const Json& r);
    std::unique_ptr<eng::Node> makeParticle(const Json& r);
    static std::unique_ptr<eng::Node> makeClipPlayer(const Json& r);
    std::unique_ptr<eng::Node> makeVideoPlayer(const Json& r);

    bool hasRequiredFields(const Json& record, const std::string& type, size_t index) const;
    void applyCommon(eng::Node& node, const Json& record) const;
    eng::Node& attach(std::unique_ptr<eng::Node> node, const Json& record, eng::Node& root, eng::Node* parent);
    eng::Node* parentOf(const Json& record) const;
    void alignToScreen(const Aligned& item, const eng::Node& root) const;
    std::string describe(const Json& record, size_t index) const;

    eng::Director& director_;
    std::string source_;
    std::unordered_map<std::string, eng::Node*> byId_;
    std::vector<Aligned> aligned_;
    int skipped_ = 0;
};
