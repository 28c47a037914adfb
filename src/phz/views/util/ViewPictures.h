#pragma once

namespace eng {
class Node;
}

namespace phz {

// Pictures of a view that stays hidden until a push shows it (the choice bar), made while the
// table loads instead of in the frame that first shows it: their renderer textures, their text
// pictures and their resized copies, as an engine drawing on a GPU has them once the layout is
// read. Main thread only.
class ViewPictures {
public:
    // On the view's next frame (so that it stops with the view), each picture of the view and
    // of all its descendants, the hidden ones too, is made as a drawing would make it; nothing
    // is drawn and what shows is left as it was.
    static void prepareOnNextFrame(eng::Node& view);
    // The same at once; the view must be running.
    static void prepare(eng::Node& view);
};

}  // namespace phz
