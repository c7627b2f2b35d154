// The link checks' program (tests/bindung/bindung.cmake): it uses nothing, so what its link
// needs comes from the library it takes whole.
int main() { return 0; }
