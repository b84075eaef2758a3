# The layering rule: a file includes only the headers of its own folder and of
# the project's libraries its target links, those it names and those they
# pass on through PUBLIC and INTERFACE links. What each target may include is
# read from the targets themselves once every folder is configured, and
# written for check-layering.cmake, so the rule and the build cannot differ.

# Every target defined in dir and in the folders below it.
function(quorvel_targets_under dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quorvel_targets_under(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The folder of a target of the project, from the top of the tree.
function(quorvel_target_folder target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The project's (not imported) targets among the names a link property holds.
# A static library's PRIVATE links come back as $<LINK_ONLY:...>: they reach
# the link line but lend no headers, and no target names them.
function(quorvel_project_links target property out)
  get_property(names TARGET ${target} PROPERTY ${property})
  set(links "")
  foreach(name IN LISTS names)
    if(TARGET "${name}")
      get_target_property(imported ${name} IMPORTED)
      if(NOT imported)
        list(APPEND links ${name})
      endif()
    endif()
  endforeach()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# What a target links of the project itself: an interface library has no
# link line of its own, only what it passes on.
function(quorvel_direct_links target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    quorvel_project_links(${target} INTERFACE_LINK_LIBRARIES links)
  else()
    quorvel_project_links(${target} LINK_LIBRARIES links)
  endif()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# The direct links and all they pass on, each once.
function(quorvel_linked_closure target out)
  quorvel_direct_links(${target} pending)
  set(linked "")
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST linked)
      list(APPEND linked ${next})
      quorvel_project_links(${next} INTERFACE_LINK_LIBRARIES passed)
      list(APPEND pending ${passed})
    endif()
  endwhile()
  set(${out} ${linked} PARENT_SCOPE)
endfunction()

# Whether a target may include Qt's headers: it, or a library whose headers
# it may include, links a Qt module for its own headers (not LINK_ONLY).
function(quorvel_links_qt target out)
  quorvel_linked_closure(${target} linked)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_property(names TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES)
  else()
    get_property(names TARGET ${target} PROPERTY LINK_LIBRARIES)
  endif()
  foreach(library IN LISTS linked)
    get_property(passed TARGET ${library} PROPERTY INTERFACE_LINK_LIBRARIES)
    list(APPEND names ${passed})
  endforeach()
  set(qt FALSE)
  foreach(name IN LISTS names)
    if(name MATCHES "^Qt[0-9]*::")
      set(qt TRUE)
    endif()
  endforeach()
  set(${out} ${qt} PARENT_SCOPE)
endfunction()

function(quorvel_folders_of targets out)
  set(folders "")
  foreach(target IN LISTS targets)
    quorvel_target_folder(${target} folder)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Writes, for every compiled target of the project: its folder, the folders
# it links directly (the README's "Uses"), the folders it may include from,
# whether it may include Qt's headers, and its source files in the tree.
function(quorvel_write_layering map)
  quorvel_targets_under(${CMAKE_SOURCE_DIR} all)
  set(targets "")
  set(content "")
  foreach(target IN LISTS all)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    list(APPEND targets ${target})
    quorvel_target_folder(${target} folder)
    quorvel_direct_links(${target} direct)
    quorvel_folders_of("${direct}" uses)
    list(REMOVE_ITEM uses ${folder})
    quorvel_linked_closure(${target} linked)
    quorvel_folders_of("${linked}" allowed)
    list(PREPEND allowed ${folder})
    list(REMOVE_DUPLICATES allowed)
    quorvel_links_qt(${target} qt)

    get_target_property(dir ${target} SOURCE_DIR)
    get_property(listed TARGET ${target} PROPERTY SOURCES)
    set(sources "")
    foreach(source IN LISTS listed)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${source} in_tree)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${source} generated)
      if(in_tree AND NOT generated)
        file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${source})
        list(APPEND sources ${source})
      endif()
    endforeach()
    string(APPEND content
           "set([[${target}.folder]] [[${folder}]])\n"
           "set([[${target}.uses]] [[${uses}]])\n"
           "set([[${target}.allowed]] [[${allowed}]])\n"
           "set([[${target}.qt]] ${qt})\n"
           "set([[${target}.sources]] [[${sources}]])\n")
  endforeach()
  file(CONFIGURE OUTPUT ${map} CONTENT "set(targets [[${targets}]])\n${content}" @ONLY)
endfunction()
