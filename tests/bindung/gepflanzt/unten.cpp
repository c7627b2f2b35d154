// The planted link check's lower library (tests/bindung/gepflanzt/CMakeLists.txt).
int Unten() { return 1; }
