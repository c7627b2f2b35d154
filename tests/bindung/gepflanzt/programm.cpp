// A program of the planted project: it links the upper library and the lower one.
int Oben();
int main() { return Oben() == 2 ? 0 : 1; }
