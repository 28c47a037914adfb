#pragma once

#include <string>
#include <string_view>

namespace eng {

// Builds a multipart/form-data body: the parts in the order added, then the closing
// boundary. Part headers are "Content-Disposition: form-data;name=\"...\"" (with
// ";filename=\"...\"" for files) and carry no content type of their own. Any thread.
class MultipartForm {
public:
    explicit MultipartForm(std::string boundary);

    // False (nothing added) when a name holds a quote or a line break, which would end the
    // part header early.
    bool addField(std::string_view name, std::string_view value);
    bool addFile(std::string_view name, std::string_view fileName, std::string_view content);

    // The complete body, closing boundary included.
    std::string body() const;
    std::string contentType() const;
    const std::string& boundary() const { return boundary_; }

private:
    void openPart(std::string_view name);

    std::string boundary_;
    std::string parts_;
};

}  // namespace eng
