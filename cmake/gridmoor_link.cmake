# gm_library_for_stem(<stem> <out-var>)
#
# The library a bench or fuzz program links: the longest gm_<name> whose name
# starts the stem ("model_cellstore" -> gm_model, "formats_ooxml_read" ->
# gm_formats_ooxml).  Linking only that library (and what it depends on)
# keeps a benchmark buildable while other folders are being changed.
function(gm_library_for_stem stem out)
  set(best "")
  foreach(lib ${GM_ALL_LIBRARIES})
    string(REGEX REPLACE "^gm_" "" name ${lib})
    string(LENGTH "${name}" len)
    string(LENGTH "${best}" bestlen)
    if(stem MATCHES "^${name}(_|$)" AND len GREATER bestlen)
      set(best ${name})
    endif()
  endforeach()
  if(best STREQUAL "")
    set(${out} ${GM_ALL_LIBRARIES} PARENT_SCOPE)
  else()
    set(${out} gm_${best} PARENT_SCOPE)
  endif()
endfunction()
