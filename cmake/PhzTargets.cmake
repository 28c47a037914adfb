# Layers the build enforces.
#
# Every library offers its headers through an include root of its own, generated in the build
# tree: build/include/<library>/ holds symbolic links to just the source folders the library
# owns, under the names the tree includes them by ("engine/core", "core", "platform/grpc", ...).
# A library compiles against its own root and the roots of the libraries it links, and nothing
# else: neither the project root nor src/ is an include directory. A header of a layer above,
# or of a library not linked, is therefore not found, and a wrong-way include fails to compile.
#
# Links rather than copies: an edited or added header is seen at once, without configuring
# again. The roots are made anew at every configure; a folder that gains or loses an entry
# where a root links entry by entry makes the build configure again (CONFIGURE_DEPENDS), and a
# folder that does not exist yet gets its link all the same, ready for its first file.

set(PHZ_INCLUDE_ROOTS "${CMAKE_BINARY_DIR}/include")

# True when `folder` lies strictly inside `parent` (both relative, "/"-separated).
function(_phz_is_below folder parent out)
  string(LENGTH "${parent}/" n)
  string(SUBSTRING "${folder}/" 0 ${n} head)
  if(head STREQUAL "${parent}/" AND NOT folder STREQUAL parent)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Links <root>/<rel> to <base>/<rel>. When an excepted folder lies inside, <root>/<rel> becomes
# a real folder linking each entry of <base>/<rel> but the excepted one (recursively).
function(_phz_link_folder root base rel)
  set(inner)
  foreach(ex IN LISTS ARGN)
    _phz_is_below("${ex}" "${rel}" below)
    if(below)
      list(APPEND inner "${ex}")
    endif()
  endforeach()
  if(NOT inner)
    get_filename_component(parent "${root}/${rel}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${base}/${rel}" "${root}/${rel}" SYMBOLIC)
    return()
  endif()
  file(MAKE_DIRECTORY "${root}/${rel}")
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${base}" "${base}/${rel}/*")
  foreach(entry IN LISTS entries)
    if(NOT entry IN_LIST inner)
      _phz_link_folder("${root}" "${base}" "${entry}" ${inner})
    endif()
  endforeach()
endfunction()

# phz_library(NAME BASE <dir> [OWNS <folder>...] [TOP_FILES] [EXCEPT <folder>...]
#             [EXCLUDE <regex>...] [ONLY <regex>...] [DEPS <target>...])
# A static library of every .cpp in the folders it OWNS (relative to BASE, searched through),
# leaving out the EXCEPT folders (another library's) and files matching EXCLUDE; with ONLY, just
# the files matching one of its expressions (two libraries sharing a folder). TOP_FILES
# adds the files directly in BASE, without its folders. Its include root links the same
# folders and files, so includes name them from BASE ("core/Global.h" for src/core/Global.h).
# DEPS are linked publicly: whoever links this library sees their headers too.
function(phz_library name)
  cmake_parse_arguments(ARG "TOP_FILES" "BASE" "OWNS;EXCEPT;EXCLUDE;ONLY;DEPS" ${ARGN})
  set(root "${PHZ_INCLUDE_ROOTS}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}")
  set(srcs)
  foreach(folder IN LISTS ARG_OWNS)
    _phz_link_folder("${root}" "${ARG_BASE}" "${folder}" ${ARG_EXCEPT})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${ARG_BASE}/${folder}/*.cpp")
    list(APPEND srcs ${found})
  endforeach()
  if(ARG_TOP_FILES)
    file(GLOB top CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE "${ARG_BASE}" "${ARG_BASE}/*.h" "${ARG_BASE}/*.cpp")
    foreach(file IN LISTS top)
      if(file MATCHES "\\.h$")
        file(CREATE_LINK "${ARG_BASE}/${file}" "${root}/${file}" SYMBOLIC)
      else()
        list(APPEND srcs "${ARG_BASE}/${file}")
      endif()
    endforeach()
  endif()
  set(kept)
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel "${ARG_BASE}" "${src}")
    set(theirs FALSE)
    foreach(ex IN LISTS ARG_EXCEPT)
      _phz_is_below("${rel}" "${ex}" below)
      if(below)
        set(theirs TRUE)
      endif()
    endforeach()
    if(NOT theirs)
      list(APPEND kept "${src}")
    endif()
  endforeach()
  set(srcs ${kept})
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(ARG_ONLY)
    set(only)
    foreach(src IN LISTS srcs)
      foreach(re IN LISTS ARG_ONLY)
        if(src MATCHES "${re}")
          list(APPEND only "${src}")
          break()
        endif()
      endforeach()
    endforeach()
    set(srcs ${only})
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} ${ARG_DEPS})
  target_include_directories(${name} ${scope} "${root}")
endfunction()
