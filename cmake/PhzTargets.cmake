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

# phz_add_library(<name> <source>...): a library of the system, of the build's kind
# (PHZ_SHARED_LIBS). Shared ones keep the default visibility and interposition, so a program
# sees one of each function, object and type, as it does when linked from archives. Each must
# resolve its symbols from what it links (-z defs): a call up a layer, which an archive leaves to
# whatever program links both, does not link.
if(PHZ_SHARED_LIBS)
  set(PHZ_LIBRARY_KIND SHARED)
else()
  set(PHZ_LIBRARY_KIND STATIC)
endif()
function(phz_add_library name)
  add_library(${name} ${PHZ_LIBRARY_KIND} ${ARGN})
  if(PHZ_SHARED_LIBS)
    target_link_options(${name} PRIVATE -Wl,-z,defs)
  endif()
endfunction()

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
#             [ABOUT <text>] [DEPS <target>...])
# A library (static, or shared in the test build: phz_add_library) of every .cpp in the folders it OWNS (relative to BASE, searched through),
# leaving out the EXCEPT folders and files (another library's, or a program's). TOP_FILES adds the files
# directly in BASE, without its folders. Its include root links the same folders and files, so
# includes name them from BASE ("core/Global.h" for src/core/Global.h). DEPS are linked
# publicly: whoever links this library sees their headers too. ABOUT says in a line what the
# library holds, for the layer map.
#
# The declarations are the one source of the layer map: each library, its folders and what it
# links are recorded here, and the map (LAYERS.md) and the layer probes are made from them.
function(phz_library name)
  cmake_parse_arguments(ARG "TOP_FILES" "BASE;ABOUT" "OWNS;EXCEPT;DEPS" ${ARGN})
  set(root "${PHZ_INCLUDE_ROOTS}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}")
  set(srcs)
  set(headers)
  foreach(folder IN LISTS ARG_OWNS)
    _phz_link_folder("${root}" "${ARG_BASE}" "${folder}" ${ARG_EXCEPT})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${ARG_BASE}/${folder}/*.cpp")
    list(APPEND srcs ${found})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${ARG_BASE}" "${ARG_BASE}/${folder}/*.h")
    list(APPEND headers ${found})
  endforeach()
  if(ARG_TOP_FILES)
    file(GLOB top CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE "${ARG_BASE}" "${ARG_BASE}/*.h" "${ARG_BASE}/*.cpp")
    foreach(file IN LISTS top)
      if(file MATCHES "\\.h$")
        file(CREATE_LINK "${ARG_BASE}/${file}" "${root}/${file}" SYMBOLIC)
        list(APPEND headers "${file}")
      else()
        list(APPEND srcs "${ARG_BASE}/${file}")
      endif()
    endforeach()
  endif()
  _phz_drop_excepted(srcs "${ARG_BASE}" ${ARG_EXCEPT})
  set(owned)
  foreach(h IN LISTS headers)
    set(theirs FALSE)
    foreach(ex IN LISTS ARG_EXCEPT)
      _phz_is_below("${h}" "${ex}" below)
      if(below)
        set(theirs TRUE)
      endif()
    endforeach()
    if(NOT theirs)
      list(APPEND owned "${h}")
    endif()
  endforeach()
  if(srcs)
    phz_add_library(${name} ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} ${ARG_DEPS})
  target_include_directories(${name} ${scope} "${root}")
  if(srcs)
    phz_precompile(${name})
  endif()
  _phz_record_layer(${name} "${ARG_ABOUT}" "${ARG_OWNS}" "${ARG_EXCEPT}" "${ARG_TOP_FILES}" "${owned}" "${ARG_DEPS}")
endfunction()

# Drops from the list named `var` the sources lying in an excepted folder.
function(_phz_drop_excepted var base)
  set(kept)
  foreach(src IN LISTS ${var})
    file(RELATIVE_PATH rel "${base}" "${src}")
    set(theirs FALSE)
    foreach(ex IN LISTS ARGN)
      _phz_is_below("${rel}" "${ex}" below)
      if(below OR rel STREQUAL ex)
        set(theirs TRUE)
      endif()
    endforeach()
    if(NOT theirs)
      list(APPEND kept "${src}")
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# Keeps a library's place in the layer map: its line, folders, headers (by include name) and
# what it links (the layer map follows the layered libraries among them, through groups such
# as `eng`).
function(_phz_record_layer name about owns except top headers deps)
  set_property(GLOBAL APPEND PROPERTY PHZ_LAYERS ${name})
  set_property(GLOBAL PROPERTY PHZ_LAYER_${name}_ABOUT "${about}")
  set(folders ${owns})
  if(top)
    list(APPEND folders "(files directly in the base folder)")
  endif()
  foreach(ex IN LISTS except)
    list(APPEND folders "but ${ex}")
  endforeach()
  set_property(GLOBAL PROPERTY PHZ_LAYER_${name}_FOLDERS "${folders}")
  set_property(GLOBAL PROPERTY PHZ_LAYER_${name}_HEADERS "${headers}")
  set_property(GLOBAL PROPERTY PHZ_LAYER_${name}_DEPS "${deps}")
endfunction()
