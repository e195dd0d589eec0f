#pragma once
// Reads the content one file at a time, so that a caller who must stay
// responsive (the page, which yields to the browser between steps) can do
// other work between the files. Same readers, order and checks as a load in
// one go; a broken entry throws the same ContentError from the step that
// reads its file.

#include <cstddef>

#include "content/Content.h"
#include "content/LoadContent.h"

namespace tt::content {

class ContentLoading {
 public:
  explicit ContentLoading(ContentSources sources);

  // Reads the next file (the last step also checks what needs every file);
  // returns how many steps remain, 0 once the content is whole. After a
  // throw the load is over: the content is broken.
  std::size_t step();
  std::size_t remaining() const;
  // The content, read whole first if steps remain.
  Content take();

 private:
  ContentSources sources_;
  Content content_;
  std::size_t next_ = 0;
};

}  // namespace tt::content
