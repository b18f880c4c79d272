$ x
#endif
