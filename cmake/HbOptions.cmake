# Compile options shared by every target of the project.
add_library(hb_options INTERFACE)
target_compile_options(hb_options INTERFACE -Wall -Wextra -Wpedantic
  -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
if(HB_WERROR)
  target_compile_options(hb_options INTERFACE -Werror)
endif()
if(HB_SANITIZE)
  target_compile_options(hb_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(hb_options INTERFACE -fsanitize=address,undefined)
endif()
if(HB_FUZZ)
  target_compile_options(hb_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(hb_options INTERFACE -fsanitize=address,undefined)
endif()
