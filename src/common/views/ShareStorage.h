#pragma once

#include <functional>
#include <string>

// Where a picture for sharing goes. On an Android phone of system level 23 or above the share
// services read pictures from the external storage's share folder, which needs the storage
// permission; elsewhere they read the writable directory. Main thread only.
class ShareStorage {
public:
    enum class Outcome {
        PLAIN,    // the picture stays in the writable directory
        SHARE,    // the picture is copied into the share folder as well
        REFUSED,  // the player refused the storage permission: no picture
    };

    // On Android asks the phone its system level and storage folder (kept by DeviceManager
    // for the share controller) and, from level 23, the storage permission; `next` then gets
    // the outcome. A phone that does not answer the facts counts as below 23. Elsewhere
    // `next` runs at once with PLAIN.
    static void prepare(std::function<void(Outcome)> next);
    // The external storage's share folder, ending in "/".
    static std::string shareFolder();
    // Copies the picture at `path` to the share folder under `fileName`; false (logged) when
    // it cannot be read or written.
    static bool copyToShare(const std::string& path, const std::string& fileName);
};
