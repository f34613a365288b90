# cmake -DRESOURCE_FILE=x.res -DTEMPLATE=ModuleResources.cpp.in -DOUTPUT=x.cpp -P EmbedResources.cmake
# Writes a C++ source that carries the bytes of a compiled resource file.
file(READ ${RESOURCE_FILE} hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
  message(FATAL_ERROR "${RESOURCE_FILE} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line.
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" RESOURCE_BYTES "${bytes}")
get_filename_component(RESOURCE_FILE_NAME ${RESOURCE_FILE} NAME)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
